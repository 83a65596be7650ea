# The home screen on a phone with a notch (1080 x 2340, 132 pixels unsafe at the top and 63 at the
# bottom): the top bars and the Play button stand inside the safe area, the counters apart.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
# The first loading panel keeps its title and buttons clear of the strips with no fit tool (the
# title's box is wider than this narrower canvas; its text is not: only its height is checked).
expect-inside Lurix/first_loading_panel_canvas/first_loading_panel/title -100 63 1280 2145
expect-inside Lurix/first_loading_panel_canvas/first_loading_panel/button_play 0 63 1080 2145
screenshot first_loading_notch.png
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 120
screenshot home_notch.png
expect-inside Lurix/home_panel_canvas/home_panel(Clone)/top_layout 0 63 1080 2145
expect-inside Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout 0 63 1080 2145
expect-inside Lurix/home_panel_canvas/home_panel(Clone)/play 0 63 1080 2145
# The taller screen's canvas is narrower than the reference one: the counters still stand apart.
expect-apart Lurix/home_panel_canvas/home_panel(Clone)/top_layout/star_bg Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg
# The buttons still work where they are drawn.
press Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/setting
wait-panel Lurix.MSettingPanel opened
back
wait-panel Lurix.MSettingPanel closed
