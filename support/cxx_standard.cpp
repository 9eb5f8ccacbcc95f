// Compiled with the programs: a build whose standard is not the one asked for
// (DEMOS_CXX_STANDARD, CMAKE_CXX_STANDARD of the cache) fails here, whatever the generator. Each
// standard is told by the range of __cplusplus from just past the one before it to its own, as
// compilers give a draft's value (g++ 12 names C++23 202100L).
#if !defined(DEMOS_CXX_STANDARD)
#error "DEMOS_CXX_STANDARD is not defined: the build names no standard to hold itself to"
#elif DEMOS_CXX_STANDARD == 17
#define DEMOS_STANDARD_ABOVE 201402L
#define DEMOS_STANDARD_UP_TO 201703L
#elif DEMOS_CXX_STANDARD == 20
#define DEMOS_STANDARD_ABOVE 201703L
#define DEMOS_STANDARD_UP_TO 202002L
#elif DEMOS_CXX_STANDARD == 23
#define DEMOS_STANDARD_ABOVE 202002L
#define DEMOS_STANDARD_UP_TO 202302L
#elif DEMOS_CXX_STANDARD == 26
#define DEMOS_STANDARD_ABOVE 202302L
#define DEMOS_STANDARD_UP_TO 299999L
#else
#error "DEMOS_CXX_STANDARD names a standard that this check does not know"
#endif

static_assert(__cplusplus > DEMOS_STANDARD_ABOVE && __cplusplus <= DEMOS_STANDARD_UP_TO,
              "the build compiles in another C++ standard than CMAKE_CXX_STANDARD asks for");
