// The headers nearly every source of a library reads, precompiled once per
// library: parsing Qt's headers is most of a source file's compile time.
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#ifdef QT_GUI_LIB
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#endif

#ifdef QT_WIDGETS_LIB
#include <QWidget>
#endif
