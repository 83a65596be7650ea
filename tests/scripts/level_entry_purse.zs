# The entry dialog by the player's purse: without tickets the price is paid in coins. Short of
# both, the shortage sale comes first; once it has been shown the entry video pays a ticket; and
# with the video not on offer the shop opens in place of the dialog.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 3
set-archive _itemDataList = [{"_key":10001,"_num":100},{"_key":10007,"_num":0}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
# Coins: level 3 costs 100.
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGameEntryPanel closed 120
wait-panel Lurix.MGamingPanel opened 900
expect-archive _itemDataList = [{"_key":10007,"_num":0}]
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
tap Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MHomePanel opened 900
wait 60
# No coins, one wild card: the coins' shortage sale is the one that fits.
set-archive _itemDataList = [{"_key":10003,"_num":1}]
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MSalePanel opened 120
expect-panel Lurix.MIncentiveVideoWindowPanel closed
wait 120
tap Lurix/sale_panel_canvas/sale_panel(Clone)/close_button
wait-panel Lurix.MSalePanel closed 120
expect-archive SaleShowedToday = [3003]
# Opened over the entry dialog, the sale closes back to it: the home screen stays away.
wait 30
expect-panel Lurix.MHomePanel closed
# The sale has been shown today: the entry video's offer; watched, it pays the ticket the level
# takes.
wait-panel Lurix.MGameEntryPanel opened 120
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MIncentiveVideoWindowPanel opened 120
expect-panel Lurix.MGameEntryPanel opened
wait 120
tap Lurix/incentive_video_window_panel_canvas/incentive_video_window_panel(Clone)/frame_bg_rect/confirm_button
# The device's video plays for five seconds, then offers its close button.
wait 420
tap device_overlay/close
wait-panel Lurix.MGameEntryPanel closed 900
wait-panel Lurix.MGamingPanel opened 900
expect-archive _itemDataList = [{"_key":10003,"_num":1}]
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
tap Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MHomePanel opened 900
wait 60
# The entry video is offered on no level now: the shop, in place of the dialog.
set-archive _currentIncentiveVideoAppearList = {"list":[{"key":1001,"appearLevel":[]}]}
expect-archive _entryShopPassive = 0
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MShopPanel opened 120
wait-panel Lurix.MGameEntryPanel closed 60
expect-panel Lurix.MIncentiveVideoWindowPanel closed
expect-archive _entryShopPassive = 1
