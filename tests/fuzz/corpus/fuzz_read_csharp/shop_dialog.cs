using System;
using wx;

namespace Shop
{
    public class BuyDialog : Dialog
    {
        private TextCtrl name;
        private int count = 0;

        public BuyDialog(Window parent)
            : base(parent, -1, "Buy", Window.wxDefaultPosition, Window.wxDefaultSize, 0)
        {
            name = new TextCtrl(this, -1, "");
            EVT_BUTTON(Window.wxID_OK, new EventListener(OnBuy));
        }

        public void OnBuy(object sender, Event e)
        {
            count++;
            e.Skip();
        }

        public string GetBuy() { return name.Value; }

        string Json(bool gift) => $@"{{ ""gift"": {(gift ? "true" : "false")} }}";
        string Quote(string s) => $@"""{s.Replace(@"""", @"\""")}""";
    }
}
