# find_package(vio): the vio library, static or shared as it was built, as the imported target
# vio::vio.
include("${CMAKE_CURRENT_LIST_DIR}/vioTargets.cmake")
