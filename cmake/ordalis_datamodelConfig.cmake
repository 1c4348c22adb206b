include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)
include(${CMAKE_CURRENT_LIST_DIR}/ordalis_datamodelTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LoadAtRunTime.cmake)
