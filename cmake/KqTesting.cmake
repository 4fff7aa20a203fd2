# The environment of every test: headless with the offscreen Qt platform, the Spanish-free
# C locale, and a print server that is not there, so that no test reaches the machine's own
# (a test that prints on a queue names a server of its own).
set(KQ_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=1"
    "CUPS_SERVER=${CMAKE_BINARY_DIR}/sin-servidor-cups/cups.sock")

# kq_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per directory's tests; every case is its own CTest test, run
# in KQ_TEST_ENVIRONMENT.
function(kq_add_test name)
  if(NOT KQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${KQ_TEST_ENVIRONMENT}")
endfunction()

# kq_add_globbed_library(<name> LIBS <targets...>)
# A library made of every .cpp of its directory, and a test executable of every .cpp
# of its tests/ folder; several units can join the directory without editing this.
# Link targets that do not exist yet are left out.
function(kq_add_globbed_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(libs)
  foreach(lib IN LISTS L_LIBS)
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${libs})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(tests AND KQ_TESTS)
    kq_add_test(${name}_tests SOURCES ${tests} LIBS ${name})
    target_include_directories(${name}_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests")
  endif()
endfunction()

# kq_split_forms_library(<headless> <forms> UNITS <files...> LIBS <targets...>)
# Moves the units that work on forms and widgets out of a globbed headless library into
# a library of their own, so the headless one never links Qt Widgets; their tests lie in
# tests/forms and form <forms>_tests.
function(kq_split_forms_library headless forms)
  cmake_parse_arguments(S "" "" "UNITS;LIBS" ${ARGN})
  list(TRANSFORM S_UNITS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
  get_target_property(sources ${headless} SOURCES)
  list(REMOVE_ITEM sources ${S_UNITS})
  set_property(TARGET ${headless} PROPERTY SOURCES ${sources})
  add_library(${forms} STATIC ${S_UNITS})
  target_link_libraries(${forms} PUBLIC ${headless} ${S_LIBS})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/forms/*.cpp")
  if(tests)
    kq_add_test(${forms}_tests SOURCES ${tests} LIBS ${forms} Qt6::Test)
  endif()
endfunction()
