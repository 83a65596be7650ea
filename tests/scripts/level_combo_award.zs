# The combo ladder on level 7 (its combo bar is open from level 6): the bar's title, lamps and
# award pictures sit clear of the coin counter, the settings button and the key counter. Three
# matches in a row pay 10 coins, with the combo coin effect and the bar's glow; five more pay a
# wild card, which leaves from the bar's award picture and flies into its slot in the stock; the
# undo of that match sends it back to the picture and out of the stock.
# The greedy player's seed fixes the cards that turn up, so the same moves reach both steps.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 7
set-archive _sevenDayLoginIsOpend = true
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
expect-shown Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar
expect-text Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/title_text = Level
expect-apart Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/title_text Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/coin_area
expect-apart Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/title_text Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
expect-apart Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/next_award_image Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
expect-apart Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/current_award_image Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/key_area
expect-apart Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_progress Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/key_area
expect-hidden Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_coin_effect
expect-play combo = 0
play-level greedy 1 until combo = 1
expect-shown Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_coin_effect
expect-shown Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_glow
# The effects run their course and go.
wait 120
expect-hidden Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_coin_effect
expect-hidden Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_glow
play-level greedy 1 until combo = 2
# The wild card stands on the award picture, then flies down into the stock.
expect-play at-award = 1
expect-shown Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_glow
expect-hidden Lurix/mplay_panel_canvas/mplay_panel(Clone)/safe_top/top_bar/combo_coin_effect
wait 30
screenshot level_combo_award.png
wait 90
expect-play at-award = 0
expect-play fan = laid
expect-play stock = 19
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/undo_area/undo_button
wait 60
expect-play stock = 18
expect-play fan = laid
