# What every file is compiled with. Each target precompiles the same system headers.
add_library(ironhold_common INTERFACE)
target_include_directories(ironhold_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(ironhold_common INTERFACE GLM_FORCE_CTOR_INIT IRONHOLD_VERSION="${PROJECT_VERSION}")
target_link_libraries(ironhold_common INTERFACE glm::glm fmt::fmt nlohmann_json::nlohmann_json)
set(IRONHOLD_PRECOMPILED
    <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# Sets `result` to the .cpp files in and below the given folders.
function(ironhold_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything in the given folders.
function(ironhold_library name)
    ironhold_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ironhold_common)
    target_precompile_headers(${name} PRIVATE ${IRONHOLD_PRECOMPILED})
endfunction()

# Lets the fuzzers see which branches the files in the given folders take. Plain counters cost the sanitized tests
# next to nothing, unlike the tracing of comparisons that -fsanitize=fuzzer would add.
function(ironhold_fuzz_coverage)
    if(IRONHOLD_SANITIZE)
        ironhold_sources(sources ${ARGN})
        set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table)
    endif()
endfunction()
