# Run with the store capped (ZUVU_STORE_PAGE_LIMIT, a full disk): the game plays on, the failed
# save is logged once, and the run exits 1 because its last save failed.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
expect-log save failed, the store keeps its last save
wait 30
set-archive _nextLevel = 2
wait 10
set-archive _nextLevel = 3
wait 10
expect-archive _nextLevel = 3
