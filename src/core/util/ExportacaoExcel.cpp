#include "core/util/ExportacaoExcel.h"

#include "platform/files/XlsxWorkbook.h"

#include <QFile>

namespace kelpo::core {

QStringList gravarPlanilhaExcel(db::DataSet& dados, const TFieldsExcel& campos, const QString& arquivo,
                                const QString& nomePlanilha, const TProgressoExportacao& progresso) {
  struct Coluna {
    int campo;
    campoExcel def;
  };
  std::vector<Coluna> colunas;
  for (const campoExcel& c : campos.getCampos())
    if (const db::Field* f = dados.FindField(c.campo)) colunas.push_back({f->Index(), c});

  QFile::remove(arquivo);
  files::XlsxWorkbook wb(arquivo);
  QStringList guias;
  const int total = dados.RecordCount();
  const bool varias = total >= kLinhasPorGuia;
  int linha = 0;
  auto novaGuia = [&] {
    const QString nome = varias ? nomePlanilha + u'_' + QString::number(guias.size() + 1) : nomePlanilha;
    wb.addSheet(nome);
    guias << files::XlsxWorkbook::validSheetName(nome);
    for (size_t i = 0; i < colunas.size(); ++i) {
      const campoExcel& c = colunas[i].def;
      wb.writeString(0, int(i), c.titulo.isEmpty() ? c.campo : c.titulo, true);
      if (c.width > 0) wb.setColumnWidth(int(i), c.width);
    }
    linha = 0;
  };

  const db::TBookmark marca = dados.GetBookmark();
  dados.DisableControls();
  try {
    novaGuia();
    int feitas = 0;
    for (dados.First(); !dados.Eof(); dados.Next()) {
      if (linha >= kLinhasPorGuia) novaGuia();
      ++linha;
      for (size_t i = 0; i < colunas.size(); ++i) {
        const db::Field& f = dados.Fields(colunas[i].campo);
        if (f.IsNull()) continue;
        switch (f.DataType()) {
          case rtl::Variant::Type::Integer:
          case rtl::Variant::Type::Float:
          case rtl::Variant::Type::Currency:
            wb.writeNumber(linha, int(i), f.AsFloat());
            break;
          case rtl::Variant::Type::DateTime:
            wb.writeDate(linha, int(i), f.AsDateTime());
            break;
          default:
            wb.writeString(linha, int(i), f.AsString());
        }
      }
      ++feitas;
      if (progresso) progresso(feitas, total, guias.last());
    }
    wb.close();
  } catch (...) {
    if (dados.BookmarkValid(marca)) dados.GotoBookmark(marca);
    dados.EnableControls();
    throw;
  }
  if (dados.BookmarkValid(marca)) dados.GotoBookmark(marca);
  dados.EnableControls();
  return guias;
}

}  // namespace kelpo::core
