// What the start of the program is held against: one Chinese label in the same typeface.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel label("成品入库管理");
    label.setObjectName("label");
    label.setFont(QFont({"宋体", "AR PL UMing CN"}, 10));
    label.show();
    return QApplication::exec();
}
