#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream(stderr) << "Usage : sudoku-cli COMMANDE ...\n";
    return 2;
}
