# Lets a program load the library at run time, as the host does: links it to the platform library alone and defines
# ORDALIS_LIBRARY as the path of the library file. Where the library is built too, it is built first.
function(ordalis_load_at_run_time target)
    target_link_libraries(${target} PRIVATE ordalis::host_platform)
    target_compile_definitions(${target} PRIVATE ORDALIS_LIBRARY="$<TARGET_FILE:ordalis::datamodel>")
    add_dependencies(${target} ordalis::datamodel)
endfunction()
