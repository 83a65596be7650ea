# The wild card on level 5: a desk card that does not fit the hand is picked, WILD is pressed,
# 100 coins go at the press, the card flies into the hand, and once it lands the hand is wild, so
# the picked card is taken.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
wait 120
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/wild_area/wild_button
expect-archive _itemDataList = [{"_key":10001,"_num":880},{"_key":10002,"_num":5}]
pick-card unfit
expect-play undo = false
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/wild_area/wild_button
wait-panel Lurix.MBuyWildPokerPanel opened
expect-archive _itemDataList = [{"_key":10001,"_num":780},{"_key":10002,"_num":5}]
wait-panel Lurix.MBuyWildPokerPanel closed 600
expect-play hand = wild
screenshot level_wild.png
tap-card picked
wait 30
expect-play picked = hand
