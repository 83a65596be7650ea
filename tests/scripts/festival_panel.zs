# A player past main level 10 in the Festival's week: the home icon leads through the loading
# panel to the Festival panel; the missions tab clears its dot and the completed mission's claim
# flies its eggs to the count; the egg shop sells a wild card and a card back (each with its box);
# the help strip opens the help dialog; Play by ticket (the price shows the tickets owned) loads
# both boards of the first level and opens the board; the clock past the next chapter's delay
# brings the level tab with the new chapter; the exit leads home; and when the week runs out with
# the panel open it leaves for home once, where the Monthly challenge takes the Festival's place.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2},{"_key":10010,"_num":100}]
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
# The second row's mission is complete: its claim (where it is drawn) flies the eggs to the count,
# which rolls up to them, and the row rises away.
tap-at 840 1085
wait 30
screenshot festival_claim.png
wait 90
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/missions_page/right_top_bg/num = 106
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/shop_tab
wait 60
screenshot festival_shop_tab.png
# The first offer, a wild card for 10 eggs: bought, with its message box.
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/scroll/content/festival_item(Clone)/shop_layout/buy_button
wait-panel Lurix.MNormalPopupPanel opened 300
wait 30
screenshot festival_bought.png
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/shop_page/right_top_bg/num = 96
# The card back for 60 eggs (the fourth row): bought, it rises away.
tap-at 810 574
wait-panel Lurix.MNormalPopupPanel opened 300
wait 30
screenshot festival_card_back.png
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
expect-text Lurix/festival_panel_canvas/festival_panel(Clone)/pages/shop_page/right_top_bg/num = 36
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2},{"_key":10010,"_num":36},{"_key":10009,"_num":1},{"_key":10003,"_num":1}]
expect-archive _pokerBackStyleDataList = [{"_key":1000,"_isHave":true},{"_key":1003,"_isHave":true}]
# The shop's help strip opens the help dialog; a tap anywhere closes it.
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/shop_page/help_bg
wait-panel Lurix.MFestivalHelpPanel opened
wait 30
screenshot festival_help.png
press Lurix/festival_help_panel_canvas/festival_help_panel(Clone)/bg_image
wait-panel Lurix.MFestivalHelpPanel closed
wait 20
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
# Back in, the Festival's week runs out while the panel is open: it leaves for home, once, and
# home shows no Festival icon any more.
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/festival_icon
wait-panel Lurix.MFestivalPanel opened 900
wait 60
clock 8 days
wait-panel Lurix.MFestivalPanel closed 600
wait-panel Lurix.MHomePanel opened 900
wait 60
expect-panel Lurix.MLoadingPanel closed
expect-hidden Lurix/home_panel_canvas/home_panel(Clone)/left_layout/festival_icon
screenshot festival_over.png
