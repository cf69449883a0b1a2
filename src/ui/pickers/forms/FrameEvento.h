// The one-line frame through which a screen picks a payroll event by its
// four-character code: typed (a number is zero-padded to four digits) or
// searched in the event list form. It shows the event's name, kind and
// reference, keeps its nature code, writes the code into a bound record
// being edited and tells the screen through onSelect.
#pragma once

#include <QFrame>
#include <QMetaObject>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kelpo::db {
class DataSet;
}
namespace kelpo::widgets {
class DataSource;
class Form;
}  // namespace kelpo::widgets

namespace kelpo::ui {

class TFrameEvento : public QFrame {
  Q_OBJECT

 public:
  explicit TFrameEvento(QWidget* parent = nullptr);
  ~TFrameEvento() override;

  QLabel* label5;
  QLineEdit* txtEvento;
  QToolButton* btnFindRegistro;
  QLabel* lblNome;
  QLineEdit* txtNome;
  QLabel* lblTipo;
  QLineEdit* txtTipo;
  QLabel* lblReferencia;
  QLineEdit* txtReferencia;

  void setEvento(const QString& evento);
  QString getEvento() const { return fEvento; }
  void setFiltro(const QString& filtro) { fFiltro = filtro; }
  void setEditable(bool pEditable);
  bool isEditable() const { return fEditable; }
  void setShowTipo(bool mostrar);
  void setShowReferencia(bool mostrar);
  void setHideButtons(bool esconder) { fHideButtons = esconder; }
  QString Natureza() const { return fNatureza; }
  void setDataSource(widgets::DataSource* dataSource);
  void setDataField(const QString& campo);
  const QString& DataField() const { return fDataField; }

  void txtEventoExit();
  void btnFindRegistroClick();

 signals:
  // After every load, with the dataset of the pick (its current row is the event; none when not found).
  void OnSelect(db::DataSet* consulta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setSelected(db::DataSet* dataset);
  bool editandoVinculado() const;
  void acionarGatilho();
  void dadosAlterados();

  bool fReferencia = true;
  bool fTipo = true;
  bool fEditable = true;
  QPointer<widgets::DataSource> fDataSource;
  QMetaObject::Connection fConexaoDados;
  QString fFiltro;
  QString fDataField = QStringLiteral("Evento");
  QString fEvento;
  QString fNatureza;
  std::unique_ptr<widgets::Form> fForm;
  bool fHideButtons = false;
};

}  // namespace kelpo::ui
