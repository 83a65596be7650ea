# A returning player: the Play button once the launch is through, the home screen, the exit
# dialog on the back key, and back to the farm.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 2
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
back
wait-panel Lurix.MExitPanel opened
wait 30
tap Lurix/exit_panel_canvas/exit_panel(Clone)/frame/continue_button
wait-panel Lurix.MExitPanel closed
expect-panel Lurix.MHomePanel opened
