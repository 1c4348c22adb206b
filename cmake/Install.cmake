include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/ordalis_datamodel)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ordalis_datamodel)

set_target_properties(ordalis_datamodel PROPERTIES EXPORT_NAME datamodel INSTALL_RPATH $ORIGIN)
install(TARGETS ordalis_datamodel host_platform EXPORT targets INCLUDES DESTINATION ${header_dir})
install(DIRECTORY collections host metamodel model platform DESTINATION ${header_dir}
        FILES_MATCHING PATTERN *.hpp PATTERN *.ipp)

install(EXPORT targets NAMESPACE ordalis:: FILE ordalis_datamodelTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(ordalis_datamodelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ordalis_datamodelConfig.cmake cmake/LoadAtRunTime.cmake
              ${PROJECT_BINARY_DIR}/ordalis_datamodelConfigVersion.cmake
        DESTINATION ${package_dir})
