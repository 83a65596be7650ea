# The grass card on level 8: the hand is made wild (no grass card fits the dealt hand), then a
# grass card is tapped; the hand card runs into it
# and goes to the discard pile, a new hand card comes, the grass card stays for its second play;
# the wild card costs 100 coins; the undo button (50 coins at power 1.25, 60 after the rounding to tens) sends the new card back and brings the eaten one out of the grass.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 8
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
screenshot level_grass_before.png
expect-play discard = 0
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/wild_area/wild_button
wait-panel Lurix.MBuyWildPokerPanel opened
wait-panel Lurix.MBuyWildPokerPanel closed 600
expect-play hand = wild
pick-card grass
tap-card picked
wait 20
screenshot level_grass_run.png
wait 60
expect-play discard = 1
expect-play picked = desk
expect-play undo = true
screenshot level_grass_hit.png
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/undo_area/undo_button
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/undo_area/undo_button
wait 60
expect-play discard = 0
expect-play picked = desk
expect-archive _itemDataList = [{"_key":10001,"_num":700},{"_key":10002,"_num":5}]
screenshot level_grass_undone.png
