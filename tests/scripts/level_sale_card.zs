# A sale card in a level: level 22 holds a reward card that offers the special sale. The player
# enters the level from the home screen, the greedy player clears the desk tap by tap (the sale
# card plays on any hand card and its picture flies into the drawer), and the won level makes the
# sale the pending special sale; nothing else of the purse moves but the level's own grants.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 22
# Past the seven-day unlock: a player whose login cycle has not begun is offered nothing, so the
# home screen stays up for the level.
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":21}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
expect-archive _specialSaleKey = 0
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
expect-archive _specialSaleKey = 2001
expect-archive _nextLevel = 23
wait 280
screenshot level_sale_card.png
