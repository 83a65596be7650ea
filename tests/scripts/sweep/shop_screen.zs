# The shop from the home screen, pressed where it is drawn: it opens from the coin counter, shows its
# rows without a white box, and closes on its close button with nothing spent.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 120
press Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg
wait-panel Lurix.MShopPanel opened
wait 90
screenshot sweep_shop.png
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 1,000
expect-panel Lurix.MHomePanel opened
