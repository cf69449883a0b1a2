#include "ui/pickers/forms/DBSelecaoMultipla.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/controls/forms/SelectGrid.h"
#include "ui/forms/FrmModeloLista.h"
#include "ui/pickers/forms/PesquisaGrid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

namespace kelpo::ui {

TFormDBSelecaoMultipla::TFormDBSelecaoMultipla(QWidget* parent) : TFormModeloDados(parent) {
  setObjectName(QStringLiteral("FormDBSelecaoMultipla"));
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  auto* l = new QVBoxLayout(client());
  auto* busca = new QHBoxLayout;
  busca->addWidget(new QLabel(QStringLiteral("Localizar"), client()));
  txtPesquisa = new QLineEdit(client());
  txtPesquisa->setObjectName(QStringLiteral("txtPesquisa"));
  txtPesquisa->installEventFilter(this);
  busca->addWidget(txtPesquisa, 1);
  l->addLayout(busca);
  grdSelecao = new TDBSelectGrid(client());
  grdSelecao->setObjectName(QStringLiteral("grdSelecao"));
  grdSelecao->SetDataSource(DataSource1);
  grdSelecao->SetColumns({widgets::GridColumn(QString(), QStringLiteral(" "))});
  grdSelecao->installEventFilter(this);
  grdSelecao->OnSelect = [this] {
    guardarMarcas();
    atualizarTotal();
  };
  l->addWidget(grdSelecao, 1);
  auto* pnlTotais = new QHBoxLayout;
  pnlTotais->addWidget(new QLabel(QStringLiteral("Registros selecionados:"), client()));
  lblTotalSelecionados = new QLabel(client());
  lblTotalSelecionados->setObjectName(QStringLiteral("lblTotalSelecionados"));
  pnlTotais->addWidget(lblTotalSelecionados);
  pnlTotais->addStretch();
  l->addLayout(pnlTotais);
  btnSalvar->setText(QStringLiteral("&Confirmar"));
  resize(640, 440);
}

void TFormDBSelecaoMultipla::FormCreate() {
  TFormModeloDados::FormCreate();
  lblTotalSelecionados->setText(QStringLiteral("Nenhum"));
}

void TFormDBSelecaoMultipla::FormShow() {
  TFormModeloDados::FormShow();
  grdSelecao->setFocus();
}

void TFormDBSelecaoMultipla::guardarMarcas() {
  db::DataSet* ds = DataSource1->DataSet();
  if (!ds || !ds->Active()) return;
  for (int r = 0; r < ds->RecordCount(); ++r) {
    if (grdSelecao->Model().IsRowSelected(r))
      marcas_.insert(ds->bookmarkAt(r));
    else
      marcas_.erase(ds->bookmarkAt(r));
  }
}

void TFormDBSelecaoMultipla::reaplicarMarcas() {
  db::DataSet* ds = DataSource1->DataSet();
  if (!ds || !ds->Active()) return;
  for (int r = 0; r < ds->RecordCount(); ++r)
    if (marcas_.count(ds->bookmarkAt(r))) grdSelecao->Model().SetRowSelected(r, true);
}

void TFormDBSelecaoMultipla::pesquisar(const QString& texto) {
  guardarMarcas();
  TOpcoesPesquisaRapida opcoes;
  opcoes.dataCurta = true;
  opcoes.faixaNumerica = true;
  opcoes.filtroForm = getFiltro();
  pesquisarDataSet(grdSelecao, texto, opcoes);
  reaplicarMarcas();
}

void TFormDBSelecaoMultipla::atualizarTotal() {
  const int n = int(marcas_.size());
  lblTotalSelecionados->setText(n ? QString::number(n) : QStringLiteral("Nenhum"));
}

void TFormDBSelecaoMultipla::btnSalvarClick() {
  TFormModeloDados::btnSalvarClick();
  SetModalResult(widgets::mrOk);
}

bool TFormDBSelecaoMultipla::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grdSelecao && event->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(event);
    if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier)) return true;
  }
  if (watched == txtPesquisa && event->type() == QEvent::KeyRelease) pesquisar(txtPesquisa->text());
  return TFormModeloDados::eventFilter(watched, event);
}

bool TFormDBSelecaoMultipla::selecionar(TDBSelecaoMultiplaPack& pack) {
  auto form = widgets::Form::create<TFormDBSelecaoMultipla>();
  form->SetCaption(pack.Titulo);
  std::unique_ptr<widgets::Form> instancia = widgets::CreateFormByName(pack.Lista);
  auto* lista = dynamic_cast<TFormModeloLista*>(instancia.get());
  db::DataSet* ds = lista ? lista->DataSource1->DataSet() : nullptr;
  form->DataSource1->SetDataSet(ds);
  std::vector<widgets::GridColumn> colunas{widgets::GridColumn(QString(), QStringLiteral(" "))};
  if (lista && lista->getDBGrid())
    for (const widgets::GridColumn& c : lista->getDBGrid()->Model().Columns()) {
      const bool esocial = c.fieldName.trimmed().toLower() == QLatin1String("esocial") ||
                           c.title.trimmed().toLower() == QLatin1String("esocial");
      if (!esocial) colunas.push_back(c);
    }
  form->grdSelecao->SetColumns(colunas);
  form->grdSelecao->SetReadOnly(true);
  const db::Field* chave = ds && ds->Active() ? ds->FindField(pack.Chave) : nullptr;
  if (chave) {
    QSet<QString> iniciais;
    for (const QString& k : pack.Selecionados.keys()) iniciais.insert(k.trimmed());
    for (int r = 0; r < ds->RecordCount(); ++r)
      if (iniciais.contains(ds->valueAt(r, chave->Index()).toString().trimmed()))
        form->grdSelecao->Model().SetRowSelected(r, true);
    ds->First();
    form->guardarMarcas();
  }
  if (!pack.Selecionados.isEmpty())
    form->lblTotalSelecionados->setText(QString::number(pack.Selecionados.size()));
  if (form->ShowModal() != widgets::mrOk) {
    form->DataSource1->SetDataSet(nullptr);
    return false;
  }
  pack.Selecionados.clear();
  // Every ticked row counts, also one the search hides now.
  form->pesquisar(QString());
  if (chave) {
    QStringList campos;
    for (const QString& c : pack.Campos)
      if (!c.trimmed().isEmpty()) campos << c.trimmed();
    for (int r = 0; r < ds->RecordCount(); ++r) {
      if (!form->grdSelecao->Model().IsRowSelected(r)) continue;
      QMap<QString, rtl::Variant> valores;
      for (const QString& c : campos) valores.insert(c.toLower(), ds->valueAt(r, ds->FieldByName(c).Index()));
      pack.Selecionados.insert(ds->valueAt(r, chave->Index()).toString().trimmed(), valores);
    }
  }
  form->DataSource1->SetDataSet(nullptr);
  return true;
}

}  // namespace kelpo::ui
