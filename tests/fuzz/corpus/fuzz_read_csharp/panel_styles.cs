using System;
using wx;

namespace Demo.Panels {
    class OrderPanel : Panel {
        private Button buy;
        private TextCtrl amount;
        public OrderPanel(Window parent) : base(parent) {
            buy = new Button(this, Window.wxID_OK, "Buy");
            amount = new TextCtrl(this, -1, "1");
            EVT_BUTTON(Window.wxID_OK, new EventListener(OnBuy));
        }
        public void OnBuy(object sender, Event e) {
            if (amount.Value == "") {
                return;
            }
            e.Skip();
        }
        public Button GetBuy() { return buy; }
        public TextCtrl Amount { get { return amount; } }
    }

    sealed class EmptyPanel : Panel { public EmptyPanel(Window p) : base(p) {} }
}
