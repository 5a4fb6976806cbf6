// A small business in a test database: staff, partners, and orders and notes made to measure.
#pragma once

#include "support/test_database.h"

namespace warehouse::test {

/// A sales order of one line, with its copy line and the purchase order that serves it.
struct Order {
    QString customer;
    QString supplier;
    Value sales;
    Value salesLine;
    Value copyLine;
    Value purchase;
    Value purchaseLine;
    Value model;
};

/// Starts with the administrator 0001 "管理员" (总公司), the clerks 0002 "张华" (华东) and 0003
/// "李南" (华南), the suppliers S01 "苏州织造" and S02 "宁波成衣", and the customers C01 "北方百货"
/// (salesperson 0002) and C02 "南方商贸" (0003).
class Scene : public TestDatabase {
public:
    Scene() { addStaffAndPartners(); }
    explicit Scene(const OwnServer& server) : TestDatabase(server) { addStaffAndPartners(); }

    /// Dated today, "生产中" throughout, planned by 0002: 100 pieces bought at 12.5 and sold at 20.
    Order addOrder(const QString& customer = "C01", const QString& supplier = "S01");
    /// A stored, open line of 100 pieces in any line table, dated today and registered by 0002,
    /// with `differences` applied. Gives its id.
    Value addLine(const QString& table, const QString& number, const Order& order,
                  const Fields& differences = {});
    /// The same with packing, courier, currency and company title filled in.
    Value addShippedLine(const QString& table, const QString& number, const Order& order);

    /// The statuses of the sales order, its line and its copy line.
    Values salesStatuses(const Order& order);
    void setSalesStatuses(const Order& order, const Value& status);
    /// The sentences of the operation log.
    Values log() { return read("OptLog", "nr"); }

    /// The number that today's `counter`th note gets.
    static QString todaysNumber(int counter);

private:
    void addStaffAndPartners();

    int m_orders = 0;
};

} // namespace warehouse::test
