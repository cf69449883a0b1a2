#include "ui/pickers/forms/FrameEvento.h"

#include "core/db/uConnection.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/forms/FrmModeloLista.h"
#include "ui/forms/Mensagens.h"
#include "ui/pickers/CondicaoSelecao.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>

namespace kelpo::ui {

namespace {

QString textoTipo(const QString& letra, const QString& anterior) {
  if (letra == QLatin1String("V")) return QStringLiteral("Vantagem");
  if (letra == QLatin1String("D")) return QStringLiteral("Desconto");
  if (letra == QLatin1String("I")) return QStringLiteral("Informativo");
  if (letra == QLatin1String("B")) return QStringLiteral("Base");
  return anterior;
}

QString textoReferencia(const QString& letra, const QString& anterior) {
  if (letra == QLatin1String("V")) return QStringLiteral("Valor");
  if (letra == QLatin1String("H")) return QStringLiteral("Hora");
  if (letra == QLatin1String("D")) return QStringLiteral("Dia");
  if (letra == QLatin1String("P")) return QStringLiteral("Percentual");
  if (letra == QLatin1String("T")) return QStringLiteral("Tarefa");
  return anterior;
}

// Upper case, letters and digits only.
class ValidadorCodigo : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texto, int&) const override {
    texto = texto.toUpper();
    for (QChar c : texto)
      if (!(c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) return Invalid;
    return Acceptable;
  }
};

}  // namespace

TFrameEvento::TFrameEvento(QWidget* parent) : QFrame(parent) {
  setFixedHeight(35 + 10);
  auto* grade = new QGridLayout(this);
  grade->setContentsMargins(0, 0, 0, 0);
  grade->setHorizontalSpacing(6);
  grade->setVerticalSpacing(0);
  auto rotulo = [this](const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
  };
  auto edicao = [this](const char* nome) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(nome));
    e->setEnabled(false);
    return e;
  };
  label5 = rotulo("label5", QStringLiteral("Evento"));
  label5->setStyleSheet(QStringLiteral("color: red"));
  txtEvento = new QLineEdit(this);
  txtEvento->setObjectName(QStringLiteral("txtEvento"));
  txtEvento->setMaxLength(4);
  txtEvento->setFixedWidth(50);
  txtEvento->setValidator(new ValidadorCodigo(txtEvento));
  txtEvento->installEventFilter(this);
  btnFindRegistro = new QToolButton(this);
  btnFindRegistro->setObjectName(QStringLiteral("btnFindRegistro"));
  btnFindRegistro->setAutoRaise(true);
  btnFindRegistro->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  connect(btnFindRegistro, &QToolButton::clicked, this, [this] { btnFindRegistroClick(); });
  lblNome = rotulo("lblNome", QStringLiteral("Nome"));
  txtNome = edicao("txtNome");
  lblTipo = rotulo("lblTipo", QStringLiteral("Tipo"));
  txtTipo = edicao("txtTipo");
  txtTipo->setFixedWidth(86);
  lblReferencia = rotulo("lblReferencia", QStringLiteral("Referência"));
  txtReferencia = edicao("txtReferencia");
  txtReferencia->setFixedWidth(86);

  grade->addWidget(label5, 0, 0, 1, 2);
  grade->addWidget(txtEvento, 1, 0);
  grade->addWidget(btnFindRegistro, 1, 1);
  grade->addWidget(lblNome, 0, 2);
  grade->addWidget(txtNome, 1, 2);
  grade->addWidget(lblTipo, 0, 3);
  grade->addWidget(txtTipo, 1, 3);
  grade->addWidget(lblReferencia, 0, 4);
  grade->addWidget(txtReferencia, 1, 4);
  grade->setColumnStretch(2, 1);
}

TFrameEvento::~TFrameEvento() {
  if (fConexaoDados) disconnect(fConexaoDados);
}

void TFrameEvento::setEditable(bool pEditable) {
  fEditable = pEditable;
  txtEvento->setEnabled(pEditable);
  btnFindRegistro->setEnabled(pEditable);
}

void TFrameEvento::setShowTipo(bool mostrar) {
  fTipo = mostrar;
  lblTipo->setVisible(mostrar);
  txtTipo->setVisible(mostrar);
}

void TFrameEvento::setShowReferencia(bool mostrar) {
  fReferencia = mostrar;
  lblReferencia->setVisible(mostrar);
  txtReferencia->setVisible(mostrar);
}

bool TFrameEvento::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEvento && event->type() == QEvent::FocusOut) txtEventoExit();
  return QFrame::eventFilter(watched, event);
}

void TFrameEvento::txtEventoExit() {
  QString texto = txtEvento->text().trimmed();
  bool ok = false;
  const qlonglong numero = texto.toLongLong(&ok);
  if (ok && numero > 0) {
    texto = QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
    txtEvento->setText(texto);
  }
  setEvento(texto);
}

void TFrameEvento::setEvento(const QString& evento) {
  db::Query q(core::getConnection());
  q.SetSQL(QStringLiteral("select * from fp_eventos where codigo=:P0"));
  q.Parameters().set(QStringLiteral("P0"), evento);
  q.Open();
  if (!fFiltro.isEmpty()) {
    q.SetFilter(fFiltro);
    q.SetFiltered(true);
  }
  setSelected(&q);
}

bool TFrameEvento::editandoVinculado() const {
  return !fDataField.isEmpty() && fDataSource && fDataSource->DataSet() && fDataSource->Editing();
}

void TFrameEvento::setSelected(db::DataSet* dataset) {
  if (dataset && dataset->Active() && !dataset->IsEmpty()) {
    txtEvento->setText(codigoLido(dataset->FieldByName(QStringLiteral("codigo")).AsString()));
    txtNome->setText(dataset->FieldByName(QStringLiteral("nome")).AsString());
    fNatureza = dataset->FieldByName(QStringLiteral("codESocial")).AsString();
    txtTipo->setText(textoTipo(dataset->FieldByName(QStringLiteral("tipo")).AsString(), txtTipo->text()));
    txtReferencia->setText(textoReferencia(dataset->FieldByName(QStringLiteral("referencia")).AsString(),
                                           txtReferencia->text()));
    if (editandoVinculado()) fDataSource->DataSet()->FieldByName(fDataField).SetAsString(txtEvento->text());
  } else {
    const bool navegando =
        !fDataField.isEmpty() && fDataSource && fDataSource->DataSet() && !fDataSource->Editing();
    if (!txtEvento->text().isEmpty() && !navegando) {
      msgErro(QStringLiteral("Evento inválido."), QStringLiteral("Informação inválida"));
      txtEvento->setFocus();
    }
    for (QLineEdit* e : {txtEvento, txtNome, txtTipo, txtReferencia}) e->clear();
    fNatureza.clear();
    if (editandoVinculado()) fDataSource->DataSet()->FieldByName(fDataField).SetAsString(QString());
  }
  emit OnSelect(dataset);
  fEvento = txtEvento->text();
}

void TFrameEvento::btnFindRegistroClick() {
  if (!fForm) {
    fForm = widgets::CreateFormByName(QStringLiteral("TFormEventoLista"), window());
    if (auto* lista = dynamic_cast<TFormModeloLista*>(fForm.get())) {
      lista->setConsulta(true);
      lista->setHideBotoesManutencao(fHideButtons);
    }
  }
  auto* lista = dynamic_cast<TFormModeloDados*>(fForm.get());
  if (!lista) return;
  if (!fFiltro.isEmpty()) lista->setFilter(fFiltro);
  if (lista->ShowModal() == widgets::mrOk) setSelected(lista->DSMain()->DataSet());
}

void TFrameEvento::setDataSource(widgets::DataSource* dataSource) {
  if (fConexaoDados) disconnect(fConexaoDados);
  fDataSource = dataSource;
  if (!dataSource) return;
  acionarGatilho();
  fConexaoDados = connect(dataSource, &widgets::DataSource::dataChange, this, [this] { dadosAlterados(); });
}

void TFrameEvento::setDataField(const QString& campo) {
  fDataField = campo;
  if (!campo.isEmpty()) acionarGatilho();
}

void TFrameEvento::acionarGatilho() {
  if (!fDataSource || !fDataSource->Active() || fDataField.isEmpty()) return;
  setEvento(fDataSource->DataSet()->FieldByName(fDataField).AsString());
}

void TFrameEvento::dadosAlterados() {
  if (!fDataSource || !fDataSource->Active() || fDataField.isEmpty()) return;
  const QString valor = fDataSource->DataSet()->FieldByName(fDataField).AsString();
  if (valor == txtEvento->text()) return;
  if (valor.isEmpty()) txtEvento->clear();
  setEvento(valor);
}

}  // namespace kelpo::ui
