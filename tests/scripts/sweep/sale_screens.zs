# The sale screens, pressed where they are drawn: short of coins at the level entry the shortage
# sale opens on its own (one offer, its count-down started); the store's cancel there grants
# nothing and says so; the offer's own close button goes back to the entry dialog. Home again, the
# sale-list button opens the running offers, whose close button leads home; bought from the list,
# the pack is granted once, the offer leaves the running list and the sale-list button goes away.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 3
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10003,"_num":1}]
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# No coins, one wild card: the coins' shortage sale comes at the entry's play button.
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MSalePanel opened 120
wait 60
screenshot sweep_sale_single.png
press Lurix/sale_panel_canvas/sale_panel(Clone)/one_content_layout_rect/one_content_rect/sale_page_item(Clone)/buy_button
wait 30
expect-text device_overlay/title = Buy zuvu.sale.30303?
tap device_overlay/cancel
wait-panel Lurix.MNormalPopupPanel opened
wait 30
screenshot sweep_sale_failed.png
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
expect-panel Lurix.MSalePanel opened
expect-archive _itemDataList = [{"_key":10003,"_num":1}]
# Its own close: back to the entry dialog, and from there home.
press Lurix/sale_panel_canvas/sale_panel(Clone)/one_content_layout_rect/one_content_rect/sale_page_item(Clone)/close_rect/close_button
wait-panel Lurix.MSalePanel closed
wait 30
wait-panel Lurix.MGameEntryPanel opened
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/close_button
wait-panel Lurix.MGameEntryPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# The offer runs on: the sale-list button lists it; the list's close leads home.
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/sale_list_layout/sale_list_icon
wait-panel Lurix.MSalePanel opened
wait 60
screenshot sweep_sale_list.png
press Lurix/sale_panel_canvas/sale_panel(Clone)/close_button
wait-panel Lurix.MSalePanel closed
wait-panel Lurix.MHomePanel opened
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/sale_list_layout/sale_list_icon
wait-panel Lurix.MSalePanel opened
wait 60
# Bought from the list: the pack once, and the success message's button closes the sale.
press Lurix/sale_panel_canvas/sale_panel(Clone)/list_layout_rect/scroll_rect/content_rect/sale_page_item(Clone)/buy_button
wait 30
tap device_overlay/buy
wait 60
screenshot sweep_sale_bought.png
expect-archive _itemDataList = [{"_key":10003,"_num":3},{"_key":10001,"_num":5000},{"_key":10004,"_num":1},{"_key":10005,"_num":1},{"_key":10007,"_num":2}]
expect-archive _currentCountDownSaleList = {"list":[]}
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait-panel Lurix.MSalePanel closed
wait-panel Lurix.MHomePanel opened
wait 400
expect-hidden Lurix/home_panel_canvas/home_panel(Clone)/left_layout/sale_list_layout
expect-archive _itemDataList = [{"_key":10003,"_num":3},{"_key":10001,"_num":5000},{"_key":10004,"_num":1},{"_key":10005,"_num":1},{"_key":10007,"_num":2}]
