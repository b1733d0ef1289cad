using System;
using System.ComponentModel;

namespace Ui
{
    public delegate void PriceChanged(object sender, decimal price);

    public class Product : INotifyPropertyChanged
    {
        public event PropertyChangedEventHandler PropertyChanged;
        public event PriceChanged PriceChanged;
        private EventHandler clicked;
        public event EventHandler Clicked
        {
            add { clicked += value; }
            remove { clicked -= value; }
        }

        string name;
        public string Name
        {
            get => name;
            set
            {
                name = value;
                PropertyChanged?.Invoke(this, new PropertyChangedEventArgs(nameof(Name)));
            }
        }

        public decimal Price { get; private set; } = 1.5m;
        public bool Expensive => Price > 100;
        public static int Made { get; set; }
        internal protected virtual string Label { get { return $"{Name} ({Price:C})"; } }
    }
}
