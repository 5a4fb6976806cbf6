// Prints the statements that exist only in Transact-SQL, one a line: the schema and the dialect's.
#include "data/schema.h"

#include <iostream>

int main()
{
    using namespace warehouse;
    const Dialect& dialect = transactSqlDialect();
    QStringList statements = schema::definition(dialect);
    for (const Sql& own :
         {dialect.clock(), dialect.limitWaiting(lockPatience), dialect.lock(), dialect.catalog()})
        statements << own.text();
    for (QString& statement : statements)
        std::cout << statement.replace('\n', ' ').toStdString() << '\n';
}
