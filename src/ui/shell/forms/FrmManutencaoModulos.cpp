#include "ui/shell/forms/FrmManutencaoModulos.h"

#include "core/base/InterfaceProgramas.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/widgets/FormRegistry.h"
#include "platform/widgets/ImageLists.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/controls/forms/ImageButton.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

namespace kelpo::ui::shell {

namespace {

int iconeModulo(const QString& codigo) {
  static const std::map<QString, int> icones = {
      {QStringLiteral("CS"), 138},  {QStringLiteral("GR"), 139},  {QStringLiteral("FP"), 140},
      {QStringLiteral("GPE"), 141}, {QStringLiteral("PTE"), 142}, {QStringLiteral("BEN"), 143},
      {QStringLiteral("SEL"), 144}, {QStringLiteral("SMT"), 145}, {QStringLiteral("TRE"), 146}};
  const auto it = icones.find(codigo);
  return it == icones.end() ? -1 : it->second;
}

}  // namespace

TFormManutencaoModulos::TFormManutencaoModulos(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormManutencaoModulos"));
  setWindowTitle(QStringLiteral("Manutenção dos módulos"));
  auto* layout = new QVBoxLayout(client());
  grdModulos = new QTableWidget(0, 3, client());
  grdModulos->setObjectName(QStringLiteral("grdModulos"));
  grdModulos->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("Nome")});
  grdModulos->setColumnWidth(0, 25);
  grdModulos->setColumnWidth(1, 33);
  grdModulos->setColumnWidth(2, 215);
  grdModulos->verticalHeader()->hide();
  grdModulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdModulos->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(grdModulos);
  chkMarcarTodos = new QCheckBox(QStringLiteral("Marcar todos"), client());
  chkMarcarTodos->setObjectName(QStringLiteral("chkMarcarTodos"));
  layout->addWidget(chkMarcarTodos);
  btnSalvar->setText(QStringLiteral("&Salvar"));
  btnCancelar->setText(QStringLiteral("&Fechar"));
  resize(320, 380);
  connect(grdModulos, &QTableWidget::cellClicked, this, [this](int linha, int) { alternar(linha); });
  connect(chkMarcarTodos, &QCheckBox::clicked, this, [this](bool marcar) { marcarTodos(marcar); });
}

void TFormManutencaoModulos::FormCreate() {
  TFormModelo::FormCreate();
  for (const core::TModulo& m : core::MODULOS()) {
    if (m.codigo == core::MODULO_GERAL) continue;
    linhas_.push_back({m.codigo, m.nome, core::programasI && core::programasI->temModuloAtivo(m.codigo)});
  }
  grdModulos->setRowCount(int(linhas_.size()));
  for (int i = 0; i < int(linhas_.size()); ++i) {
    auto* icone = new QTableWidgetItem;
    icone->setIcon(widgets::imagem(widgets::Imagens::imgIcones, iconeModulo(linhas_[size_t(i)].codigo)));
    icone->setData(Qt::UserRole, iconeModulo(linhas_[size_t(i)].codigo));
    grdModulos->setItem(i, 1, icone);
    grdModulos->setItem(i, 2, new QTableWidgetItem(linhas_[size_t(i)].nome));
    mostrarLinha(i);
  }
  atualizarMarcarTodos();
}

void TFormManutencaoModulos::mostrarLinha(int linha) {
  auto* marca = grdModulos->item(linha, 0);
  if (!marca) {
    marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsEnabled);
    grdModulos->setItem(linha, 0, marca);
  }
  marca->setCheckState(linhas_[size_t(linha)].ativo ? Qt::Checked : Qt::Unchecked);
}

void TFormManutencaoModulos::atualizarMarcarTodos() {
  bool todos = !linhas_.empty();
  for (const TLinhaModulo& l : linhas_) todos = todos && l.ativo;
  chkMarcarTodos->setChecked(todos);
}

void TFormManutencaoModulos::alternar(int linha) {
  if (linha < 0 || linha >= int(linhas_.size())) return;
  linhas_[size_t(linha)].ativo = !linhas_[size_t(linha)].ativo;
  mostrarLinha(linha);
  atualizarMarcarTodos();
}

void TFormManutencaoModulos::marcarTodos(bool marcar) {
  for (int i = 0; i < int(linhas_.size()); ++i) {
    linhas_[size_t(i)].ativo = marcar;
    mostrarLinha(i);
  }
  atualizarMarcarTodos();
}

void TFormManutencaoModulos::btnSalvarClick() {
  try {
    db::Connection& c = core::getConnection();
    for (const TLinhaModulo& l : linhas_) {
      const QString ativo = l.ativo ? QStringLiteral("1") : QStringLiteral("0");
      const db::ResultSet r = c.Query(QStringLiteral("select ativo from modulos where codigo = :c"),
                                      {{QStringLiteral("c"), l.codigo}});
      if (!r.rows.empty()) {
        if (r.rows.front()[0].toString().trimmed() != ativo)
          c.Execute(QStringLiteral("update modulos set ativo = :a where codigo = :c"),
                    {{QStringLiteral("a"), ativo}, {QStringLiteral("c"), l.codigo}});
      } else if (l.ativo) {
        c.Execute(
            QStringLiteral("insert into modulos (codigo, nome, ativo) values (:c, :n, :a)"),
            {{QStringLiteral("c"), l.codigo}, {QStringLiteral("n"), l.nome}, {QStringLiteral("a"), ativo}});
      }
    }
  } catch (const std::exception& e) {
    widgets::ShowException(e, this);  // the rows before the failing one stay saved
  }
}

void registrarManutencaoModulos() {
  widgets::RegisterFormClass(QStringLiteral("TFormManutencaoModulos"), [](QWidget* owner) {
    return std::unique_ptr<widgets::Form>(widgets::Form::create<TFormManutencaoModulos>(owner));
  });
}

}  // namespace kelpo::ui::shell
