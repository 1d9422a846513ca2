import QtQuick 2.15

// The settings pages' name for the check box.
MainBaseCheckBox {
}
