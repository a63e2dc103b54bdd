#pragma once

class QImage;
class QString;

// The folder of the skin `skinName`: "Skins" beside the program, then the
// name. The built-in skin (an empty name) gives the Skins folder itself, so
// pictures placed directly in Skins override the built-in ones too.
QString SkinFolder(const QString& skinName);
// The same below `programFolder` instead of the running program's folder.
QString SkinFolderIn(const QString& programFolder, const QString& skinName);

// Skin pictures are tiles of a few kilobytes; a file above this is not read.
constexpr long long kMaxSkinPictureSize = 16 << 20;

// The picture `fileName` of the skin folder, or else the built-in bitmap
// `builtInId` (also for a file that is no regular file or is too large); a
// null image when neither loads.
QImage LoadSkinPicture(const QString& skinFolder, const QString& fileName, int builtInId);
