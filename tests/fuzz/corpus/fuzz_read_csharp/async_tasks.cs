using System;
using System.Threading.Tasks;
using System.IO;

namespace Net
{
    public class Fetcher
    {
        public async Task<string> FetchAsync(string path)
        {
            using (var reader = new StreamReader(path))
            {
                return await reader.ReadToEndAsync();
            }
        }

        public async void Fire() { await Task.Delay(1); }
        public Task<int> Count() => Task.FromResult(3);
        static async Task Main2() { await Task.Yield(); }
    }
}
