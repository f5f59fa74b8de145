#ifndef ZYLFICHELINKDIALOGS_H
#define ZYLFICHELINKDIALOGS_H

// Installs the sheets' link dialogs as the makers of ZylSheetLinkDialogs, for
// the scenario sheet, which sits beside the sheets and cannot name them.
class ZylFicheLinkDialogs
{
public:
    static void install();

private:
    ZylFicheLinkDialogs() = delete;
};

#endif
