#include "ui/pickers/forms/FrmMunicipio.h"

#include "core/db/QueryBuilder.h"
#include "core/util/Item.h"
#include "platform/db/Query.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/lists/putGeral.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kelpo::ui {

TFormMunicipio::TFormMunicipio(QWidget* parent) : TFormModeloLista(parent) {
  setObjectName(QStringLiteral("FormMunicipio"));
  SetCaption(QStringLiteral("Tabela de municípios"));
  cmbEstados = new QComboBox(client());
  cmbEstados->setObjectName(QStringLiteral("cmbEstados"));
  // Above the search field: the state the list is narrowed to.
  if (auto* l = qobject_cast<QVBoxLayout*>(client()->layout())) {
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Filtrar por"), client()));
    linha->addWidget(cmbEstados);
    linha->addStretch();
    l->insertLayout(0, linha);
    auto* nota = new QLabel(
        QStringLiteral("* Código do Município, com o dígito de controle, calculado segundo o padrão do IBGE "
                       "(Módulo 10)"),
        client());
    nota->setStyleSheet(QStringLiteral("color: green"));
    l->addWidget(nota);
  }
  connect(cmbEstados, &QComboBox::activated, this, [this] { cmbEstadosClick(); });
  DBGrid1->SetColumns({widgets::GridColumn(QStringLiteral("codigo"), QStringLiteral("Código"), 61),
                       widgets::GridColumn(QStringLiteral("codigoDV"), QStringLiteral("Código*"), 65),
                       widgets::GridColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 307),
                       widgets::GridColumn(QStringLiteral("UF"), QStringLiteral("Estado"), 46)});
  setConsulta(true);
  setHideBotoesManutencao(true);
}

void TFormMunicipio::FormCreate() {
  TFormModeloLista::FormCreate();
  cmbEstados->addItem(QStringLiteral("Todos"), QStringLiteral("TD"));
  cmbEstados->addItem(QStringLiteral("EXTERIOR"), QStringLiteral("IG"));
  rtl::TStringList estados;
  putEstados(estados);
  for (int i = 0; i < estados.Count(); ++i) cmbEstados->addItem(estados[i], core::getCodigo(i, &estados));
  cmbEstados->setCurrentIndex(0);
  listar(QString());
}

void TFormMunicipio::listar(const QString& uf) {
  core::TQueryBuilder b(QStringLiteral("tabela_municipios"), QString(), true);
  if (!uf.isEmpty()) b.addWhere(QStringLiteral("UF = :uf"), db::Params{{QStringLiteral("uf"), uf}});
  b.setOrderBy(QStringLiteral("nome"));
  setDataSetProprio(b.CreateQuery(true));
}

void TFormMunicipio::cmbEstadosClick() {
  listar(cmbEstados->currentIndex() <= 0 ? QString() : cmbEstados->currentData().toString());
}

void TFormMunicipio::btnCancelarClick() {
  SetModalResult(widgets::mrCancel);
}

}  // namespace kelpo::ui
