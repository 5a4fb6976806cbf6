// The sample's people and firms.
#include "host/sample/sample_books.h"

namespace warehouse::sample {

// Runs before the orders and notes are written. The employee codes come from the teams and
// `administrator`, which the notes use as well, so a code changed there changes in both places.
void addMasters(Books& books)
{
    books.insertAll("empoyee", {"empcode", "empname", "quyu"},
                    {{administrator, "周敏", "总公司"},
                     {east.salesperson, "陈晓岚", "华东"},
                     {east.buyer, "王建平", "华东"},
                     {east.storekeeper, "赵磊", "华东"},
                     {south.salesperson, "林婉仪", "华南"},
                     {south.buyer, "黄志远", "华南"},
                     {south.storekeeper, "何丽珍", "华南"}});
    // The spelling in Latin letters leaves out the ending of the firm's name, such as "有限公司".
    books.insertAll("supplier", {"suppliercode", "suppname", "suppname_py", "jc"},
                    {{"S001", "宁波锦澜制衣有限公司", "ningbojinlanzhiyi", "锦澜制衣"},
                     {"S002", "东莞棉语针织有限公司", "dongguanmianyuzhenzhi", "棉语针织"},
                     {"S003", "嘉兴朔风服装厂", "jiaxingshuofengfuzhuang", "朔风服装"},
                     {"S004", "佛山素里纺织有限公司", "foshansulifangzhi", "素里纺织"}});
    // `yg` holds the code of an employee entered above: "0002" for the customers in Shanghai and
    // Hangzhou, "0005" for those in Shenzhen and Guangzhou.
    books.insertAll(
        "customer", {"customerdode", "customername", "customername_py", "jc", "yg"},
        {{"C001", "上海栖云服饰有限公司", "shanghaiqiyunfushi", "栖云服饰", east.salesperson},
         {"C002", "深圳浪屿商贸有限公司", "shenzhenlangyushangmao", "浪屿商贸", south.salesperson},
         {"C003", "杭州远岫户外用品有限公司", "hangzhouyuanxiuhuwai", "远岫户外", east.salesperson},
         {"C004", "广州木棉里百货有限公司", "guangzhoumumianli", "木棉里", south.salesperson}});
    // The notes repeat these four names as literals, so a change here is needed there too.
    books.insertAll("kd", {"kd"}, {{"迅达快运"}, {"江南物流"}, {"粤通速递"}, {"自送"}});
    books.insertAll("gsgl", {"gsname"}, {{company}, {"青禾进出口有限公司"}});
    books.insertAll("danwei", {"mc"}, {{"件"}, {"条"}, {"套"}, {"双"}});
}

} // namespace warehouse::sample
