#include "core/pagination/master_pagination.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace vantel::pagination {

bool isProgramFault(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::logic_error&) {
        return true;
    } catch (const std::bad_function_call&) {
        return true;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const std::bad_cast&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vantel::pagination
