// Boost.JSON compiled into each fuzz target, instrumented like the project's
// own code: Debian's library is not, so the parser would give no coverage.
#include <boost/json/src.hpp>
