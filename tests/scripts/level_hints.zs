# The hints of level 2: with nothing tapped, after a second the cards the hand takes light up, or
# the top stock card when none fits; a draw ends the hint and the stock fan closes up, so each
# stock card lies in its slot after every draw.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 2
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
wait 60
expect-play fan = laid
wait 120
expect-play lit = fitting
screenshot level_hints.png
tap-card stock
wait 40
expect-play fan = laid
tap-card stock
wait 40
tap-card stock
wait 40
expect-play fan = laid
expect-play stock = 11
wait 120
expect-play lit = fitting
