# A player past main level 10 with the Festival on: the home icon leads through the loading panel
# to the Festival panel; its three tabs; Play by ticket (the price shows the tickets owned) loads
# both boards of the first level and opens the board; the clock past the next chapter's delay
# brings the level tab with the new chapter; the exit leads home.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
# The scene banner drops in first; the icons take taps once it has gone.
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/festival_icon
wait-panel Lurix.MFestivalPanel opened 900
wait 60
expect-panel Lurix.MHomePanel closed
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page/play_button/retry_cost/price = 2
screenshot festival_level_tab.png
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/missions_tab
wait 60
expect-archive _isNewTask = false
expect-hidden Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/missions_tab/warn_anchor/warn
screenshot festival_missions_tab.png
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/shop_tab
wait 60
screenshot festival_shop_tab.png
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/level_tab
wait 30
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
expect-panel Lurix.MFestivalPanel closed
expect-archive _festivalEntryGameNum = 1
expect-archive _festivalCurLevel = 1
# Past the second chapter's delay: the board's level is over, back on the panel the level tab
# shows the new chapter.
back
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MFestivalPanel opened 900
wait 30
expect-panel Lurix.MPlayPanel closed
clock 25 hours
wait 60
expect-shown Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page/level_text = Egg Hunt
screenshot festival_chapter_2.png
# The exit leads home through the loading panel.
press Lurix/festival_panel_canvas/festival_panel(Clone)/header/exit_button
wait-panel Lurix.MHomePanel opened 900
expect-panel Lurix.MFestivalPanel closed
