# A returning player's archive with hostile stored values: a coin count at the top of its range, a
# negative star count, a piggy payout that would wrap round. Each is set back into range as it is
# read, and the home screen shows sane counters and a level that Play starts.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":2147483647},{"_key":10002,"_num":-50},{"_key":10007,"_num":3}]
set-archive _waitToObtainPiggyCoin = 2147483647
set-archive _piggyCoinAmount = -9
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-archive _waitToObtainPiggyCoin = 1000000000
expect-archive _piggyCoinAmount = 0
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 1,000,000,000
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_layout/star_bg/star_number = 0
expect-text Lurix/home_panel_canvas/home_panel(Clone)/play/play_text = <font="english" material="english-white">5</font>
screenshot hostile_archive.png
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
# Level 0 reads as level 1, which starts: the new player's road into the first board.
set-archive _nextLevel = 0
expect-archive _nextLevel = 1
