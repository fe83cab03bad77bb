// The store.

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef StoreRoutes::route(const QString& mode)
{
    const Cell S{"storeName_User", "storeName_JKS"};
    const std::vector<RouteRow> table{
        {{"/store/:id", "/ins-store"}, S, {"StoreDesignationPage", "StoreUnitMember"}, {only(member, path("id"))}},
        {{"/unit", "/ins-unit/:id"}, {"storeUnitName_User", "storeUnitName_JKS"}, "StoreUnitPage", {path("id")}, S},
        {{"/unit-class", "/ins-unit-class"}, {"storeUnitClassName_User", "storeUnitClassName_JKS"}, "StoreUnitDepartClassPage", {path("id"), query("dUId"), query("dName")}, {"storeUnitName_User", "storeUnitName_JKS"}},
        {{"/user--store-master-goods", "/ins--store-master-goods/:id"}, {"storeMasterGoodsName_User", "storeMasterGoodsName_JKS"}, "StoreMasterGoodsPage", {queryOr("cId"), queryOr("cName"), checkPath("id")}, S},
        {{"/user--store-staff", "/ins--store-staff/:id"}, {"storeIndividualStaffName_User", "storeIndividualStaffName_JKS"}, "StoreIndividualStaff", {checkPath("id")}, S},
        {{"/user--store-stocks", "/ins--store-stocks/:id"}, {"storeStocksName_User", "storeStocksName_JKS"}, "StoreStocksPage", {path("id")}, S},
        {{"/user--store-stocks-goods", "/ins--store-stocks-goods"}, {"storeStocksGoodsName_User", "storeStocksGoodsName_JKS"}, "StoreStockGoodsPage", {queryOr("cId"), queryOr("cName"), checkPath("id")}, {"storeStocksName_User", "storeStocksName_JKS"}},
        {{"/user--store-issue", "/ins--store-issue/:id"}, {"storeIssueName_User", "storeIssueName_JKS"}, "StoreIssuePage", {path("id")}, S},
    };
    return tagged(routeOf(table, variantFor(mode, "User", member, institute)), "store");
}

}  // namespace vantel
