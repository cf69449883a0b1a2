#include "ui/esocial/forms/StatusESocialGrade.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ImageLists.h"
#include "ui/esocial/uStatusESocial.h"

#include <QCursor>
#include <QHeaderView>
#include <QPointer>
#include <QToolTip>
#include <array>

namespace kelpo::ui::esocial {

namespace {

constexpr int kImagens = 14;

const std::array<QPixmap, kImagens>& imagens() {
  static const std::array<QPixmap, kImagens> copias = [] {
    std::array<QPixmap, kImagens> r;
    for (int i = 0; i < kImagens; ++i)
      r[size_t(i)] = widgets::imagem(widgets::Imagens::imgESocial, i).pixmap(16, 16);
    return r;
  }();
  return copias;
}

// The one cell whose hint was last worked out, for the whole program.
struct CelulaDica {
  QPointer<widgets::DBGrid> grade;
  int coluna = -1;
  int linha = -1;
  int registro = -1;
};
CelulaDica ultimaCelula;

QString dicaDaCelula(widgets::DBGrid& grade, int coluna, int linha, int colunaStatus, int campo) {
  if (coluna != colunaStatus || linha < 0) return {};
  const rtl::Variant& status = grade.Model().RowValue(linha, campo);
  if (status.isNull()) return {};
  return TStatuseSocial::GetInstance()->GetHintByIconStatus(int(status.toInt64()));
}

}  // namespace

const QPixmap& GetIconGrid(int status, bool dif) {
  static const QPixmap nenhuma;
  const int indice = TStatuseSocial::GetInstance()->GetIconGrid(status, dif);
  return indice >= 0 && indice < kImagens ? imagens()[size_t(indice)] : nenhuma;
}

void ShowIconHint(widgets::DBGrid& grid, int x, int coluna, int y) {
  db::DataSet* ds = grid.Model().DataSet();
  const db::Field* campo = ds && ds->Active() ? ds->FindField(QStringLiteral("esocial_status")) : nullptr;
  if (!campo) return;
  const QPoint ponto = grid.viewport()->mapFrom(&grid, QPoint(x, y));
  // Over the titles (or outside the cells) there is no record.
  const QModelIndex celula = grid.viewport()->rect().contains(ponto) ? grid.indexAt(ponto) : QModelIndex();
  const int col = celula.isValid() ? celula.column() : -1;
  const int lin = celula.isValid() ? celula.row() : -1;
  const int registro = grid.Model().CurrentRow();
  const bool mesma = ultimaCelula.grade == &grid && ultimaCelula.coluna == col && ultimaCelula.linha == lin &&
                     ultimaCelula.registro == registro;
  if (!mesma) {
    QToolTip::hideText();
    try {
      grid.setToolTip(dicaDaCelula(grid, col, lin, coluna, campo->Index()));
    } catch (...) {
      grid.setToolTip(QString());
    }
  }
  ultimaCelula = {&grid, col, lin, registro};
  if (!grid.toolTip().isEmpty()) QToolTip::showText(QCursor::pos(), grid.toolTip(), &grid);
}

}  // namespace kelpo::ui::esocial
