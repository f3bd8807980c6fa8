#pragma once
// The pictures of the cloud type pickers, drawn here rather than loaded: for
// each of CL, CM and CH 1-9 the cloud symbol of the synoptic chart, large on
// a white panel, beside a small sketch of that sky over the sea horizon.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The 27 aliases "CL1" .. "CL9", "CM1" .. "CM9", "CH1" .. "CH9".
QStringList CloudPictureAliases();
// The size a picker shows a picture at.
QSize CloudPictureSize();
// The picture of alias at size; a null pixmap for an alias that names none.
QPixmap CloudPicture(const QString& alias, QSize size = CloudPictureSize());
