#include "forms/service/form_records.h"

#include <cmath>
#include <limits>

namespace vantel {

qint64 asInt(const boost::json::value& v)
{
    switch (v.kind()) {
    case boost::json::kind::int64:
        return v.get_int64();
    case boost::json::kind::uint64:
        return v.get_uint64() > quint64(std::numeric_limits<qint64>::max()) ? 0 : qint64(v.get_uint64());
    case boost::json::kind::double_: {
        const double d = v.get_double();
        // Past the range of a whole number there is nothing sensible to keep.
        return std::isfinite(d) && std::fabs(d) < 0x1p63 ? qint64(std::trunc(d)) : 0;
    }
    case boost::json::kind::null:
        return 0;
    default: {
        bool ok = false;
        const qint64 n = json::textForm(v).toLongLong(&ok, 10);
        return ok ? n : 0;
    }
    }
}

}  // namespace vantel
