# A player past main level 10 in the Festival's week wins the first Festival level: Play by
# ticket opens its first board; both boards cleared, the summary shows the coins and the eggs
# earned between its two bursts of stars; its tap leads straight back to the Festival panel (no
# loading screen, no win panel), on the next level, with the eggs counted on the missions page,
# where the won level moved the level mission on. A mission's question mark turns the row to
# its description, and a tap on that turns it back.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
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
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page/play_button
wait-panel Lurix.MGamingPanel opened 900
expect-archive _festivalEntryGameNum = 1
play-level greedy 2 win
wait-panel Lurix.MChangeLayoutPanel opened 900
wait 120
expect-text Lurix/change_layout_panel_canvas/change_layout_panel(Clone)/item_lines/item_line/item_text = <font="english" material="english-new">4</font>
screenshot festival_win_summary.png
press Lurix/change_layout_panel_canvas/change_layout_panel(Clone)/bottom_image
wait-panel Lurix.MChangeLayoutPanel closed 300
wait-panel Lurix.MFestivalPanel opened 900
expect-panel Lurix.MLoadingPanel closed
expect-panel Lurix.MBalanceWinPanel closed
wait 90
expect-archive _festivalCurLevel = 2
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page/play_button/play_text = Level 2
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/missions_tab
wait 60
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/missions_page/right_top_bg/num = 4
screenshot festival_after_win.png
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/scroll/content/festival_item(Clone)/task_layout/front/help_layout/help_button
wait 60
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/scroll/content/festival_item(Clone)/task_layout/back/desc = Pass 3 levels
screenshot festival_mission_description.png
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/scroll/content/festival_item(Clone)/task_layout/back
wait 60
expect-shown Lurix/festival_panel_canvas/festival_panel(Clone)/pages/scroll/content/festival_item(Clone)/task_layout/front/help_layout/help_button
