# The ad-removal screen, pressed where it is drawn: the home screen's no-ads button opens it and
# its close button leads home; its buy button asks the store, whose cancel changes nothing; bought,
# the coins come once with the success message, whose button starts the game again, ads removed.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
# A player at level 20, whose home screen shows the no-ads button.
set-archive _nextLevel = 20
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/shop_layout/shop
wait-panel Lurix.MBanAdPanel opened
wait 60
screenshot sweep_remove_ads.png
press Lurix/ban_ad_panel_canvas/ban_ad_panel(Clone)/frame_bg_rect/close_button
wait-panel Lurix.MBanAdPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# The buy button: cancelled at the store, then bought.
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/shop_layout/shop
wait-panel Lurix.MBanAdPanel opened
wait 60
press Lurix/ban_ad_panel_canvas/ban_ad_panel(Clone)/frame_bg_rect/pay_button
wait 30
expect-text device_overlay/title = Buy zuvu.remove_ads?
tap device_overlay/cancel
wait 30
expect-panel Lurix.MBanAdPanel opened
expect-panel Lurix.MNormalPopupPanel closed
expect-archive _isBanAd = false
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
press Lurix/ban_ad_panel_canvas/ban_ad_panel(Clone)/frame_bg_rect/pay_button
wait 30
tap device_overlay/buy
wait-panel Lurix.MNormalPopupPanel opened
wait 60
screenshot sweep_remove_ads_bought.png
expect-archive _itemDataList = [{"_key":10001,"_num":3000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
# The message's button starts the game again; the coins are not granted a second time.
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MFirstLoadingPanel opened 900
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
expect-archive _isBanAd = true
expect-archive _itemDataList = [{"_key":10001,"_num":3000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
