// Helpers the screens share on their controls: balloon hints, text widths,
// labels of fields that a choice makes mandatory, money display of fields,
// the blank state of a disabled date picker, drop-down widths, enabling a
// panel's controls, tree nodes, folder choice and the notice a screen
// sends to its module window.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelpo::db {
class DataSet;
}
namespace kelpo::rtl {
class TStringList;
}

namespace kelpo::core {

// A balloon with a title, an icon (0 none, 1 information, 2 warning,
// 3 error) and a text, shown while the pointer is over its window and
// hidden after its time-out.
class TBalaoDica : public QFrame {
  Q_OBJECT

 public:
  TBalaoDica(QWidget* janela, const QString& titulo, const QString& texto, int tempoExibicao, int icone);

  const QString& titulo() const { return titulo_; }
  const QString& texto() const { return texto_; }
  int icone() const { return icone_; }
  int tempoExibicao() const { return tempo_; }
  void mostrar();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* janela_;
  QString titulo_, texto_;
  int tempo_;
  int icone_;
};

// Attaches a balloon to the window (none for no window): the title is cut
// to 511 characters, an icon outside 0 to 3 is none, the time-out is capped
// at 32767 ms. The balloon belongs to the window.
TBalaoDica* setBaloonHint(QWidget* janela, const QString& Title, const QString& Text, int tempoExibicao,
                          int IconType);

// The width in pixels of the text in the program's default font.
int getTextWidth(const QString& texto);
// `texto` when it fits in `width` pixels; otherwise `texto` + `textoFinal`
// shortened from its end, one character at a time, until it fits.
QString subStrWidth(const QString& texto, int width, const QString& textoFinal);

// Colours the labels red when the combo's chosen entry of `itens` (the
// pick list the combo shows) has a non-blank code, or when `forcar`; black
// otherwise. Answers whether a code is chosen.
bool ControleObrigatorio(QComboBox* combo, const rtl::TStringList& itens, const QList<QLabel*>& labels,
                         bool forcar = false);
// The same for an edit whose trimmed text is not empty.
bool ControleObrigatorio(QLineEdit* edit, const QList<QLabel*>& labels);

// Shows each listed floating-point field of the dataset as money (or
// plainly again); names the dataset lacks are skipped.
void SetCurrencyField(db::DataSet& dataSet, const QStringList& campos, bool moeda);
// An enabled picker shows its date in the short date format in force
// before the program's own settings; a disabled one shows no date.
void SetDateTimePickerEnabled(QDateTimeEdit* picker, bool enabled);
// Widens the drop-down list to its widest entry plus 8 pixels (and a scroll
// bar when not every entry shows); never narrows it.
void cmbAjustarTamanho(QComboBox* combo);
// Enables or disables every control whose parent is `controle`.
void ativacao(QWidget* form, QWidget* controle, bool opcao);

void BoldTreeNode(QTreeWidgetItem* node, bool bold);
// Clears the data every node carries.
void liberaTreeView(QTreeWidget* tree);

// Asks for a folder, opening in `diretorioDefault`, or else in the folder
// used last (the home folder at first); empty when none is chosen.
QString SelecionarDiretorio(const QString& diretorioDefault);

// The class of the module windows that own the screens.
inline constexpr char kClasseJanelaModulo[] = "kelpo::ui::shell::TFormModeloModulo";
// Posts the numbered message to the module window that owns the active
// window, directly or through its owners; false when there is none.
bool NotificarModulo(int notificacao);

}  // namespace kelpo::core
