#include "table/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace table {

QString findDataFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString candidates[] = {program + "/../share/dududu", program + "/../data", program + "/data",
                                  QStringLiteral(DUDUDU_DATA_DIR)};
    for (const QString& folder : candidates)
        if (QFileInfo(folder + "/scores.vaz").isFile()) return QDir(folder).absolutePath() + "/";
    return QDir(candidates[3]).absolutePath() + "/";
}

}  // namespace table
