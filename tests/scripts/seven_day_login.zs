# A returning player past the seven-day unlock comes home: the launch's home checks offer the
# seven-day panel, day 1 is due and days 2 to 7 are locked; the claim button pays day 1's coins
# (saved in the archive) and the claimed day shows its label; the close button leaves for home.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 12
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MSevenDayLoginPanel opened 900
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-shown Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_1/bottom_rect/gain_button
expect-hidden Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_2/bottom_rect/gain_button
screenshot seven_day_due.png
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_1/bottom_rect/gain_button
wait 90
expect-hidden Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/seven_days_box/page_item_parent/seven_day_login_page_item(Clone)/calendar_bottom/reward_item_parent/day_1/bottom_rect
expect-archive CurrentSevenDayStatusData = [1,3,3,3,3,3,3]
expect-archive _currentSevenDayLoginSignedNum = 1
screenshot seven_day_claimed.png
press Lurix/seven_day_login_panel_canvas/seven_day_login_panel(Clone)/frame/close_button
wait-panel Lurix.MSevenDayLoginPanel closed
wait-panel Lurix.MHomePanel opened
wait 30
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 1,200
