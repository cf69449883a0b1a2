#include "core/util/ExportacaoExcel.h"

#include "core/util/Util.h"
#include "platform/files/XlsxWorkbook.h"
#include "platform/rtl/Currency.h"

#include <QFile>

namespace kelpo::core {

QStringList gravarPlanilhaExcel(db::DataSet& dados, const TFieldsExcel& campos, const QString& arquivo,
                                const QString& nomePlanilha, const TProgressoExportacao& progresso,
                                const TOpcoesPlanilha& opcoes) {
  struct Coluna {
    int campo;
    campoExcel def;
    TFormatoCelula formato;
    bool totaliza = false;
    rtl::Currency soma;  // amounts and whole numbers, exact
    double somaFloat = 0;
  };
  std::vector<Coluna> colunas;
  for (const campoExcel& c : campos.getCampos()) {
    const db::Field* f = dados.FindField(c.campo);
    if (!f) continue;
    Coluna coluna{f->Index(), c};
    if (opcoes.onExportColumnFormat) opcoes.onExportColumnFormat(int(colunas.size()), c, coluna.formato);
    const auto tipo = f->DataType();
    const bool numerica = tipo == rtl::Variant::Type::Integer || tipo == rtl::Variant::Type::Float ||
                          tipo == rtl::Variant::Type::Currency;
    coluna.totaliza = opcoes.totalizarCampos && numerica &&
                      (opcoes.camposATotalizar.isEmpty() || Contido(c.campo, opcoes.camposATotalizar));
    colunas.push_back(std::move(coluna));
  }
  auto formatoDe = [&](int linha, size_t i, const db::Field* campo) {
    TFormatoCelula formato = colunas[i].formato;
    if (opcoes.onCellFormat) opcoes.onCellFormat(linha, int(i), campo, formato);
    return formato;
  };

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
        Coluna& c = colunas[i];
        const db::Field& f = dados.Fields(c.campo);
        if (f.IsNull()) continue;
        const TFormatoCelula formato = formatoDe(linha, i, &f);
        switch (f.DataType()) {
          case rtl::Variant::Type::Float:
            c.somaFloat += f.AsFloat();
            wb.writeNumber(linha, int(i), f.AsFloat(), formato);
            break;
          case rtl::Variant::Type::Integer:
          case rtl::Variant::Type::Currency:
            c.soma += f.AsCurrency();
            wb.writeNumber(linha, int(i), f.AsFloat(), formato);
            break;
          case rtl::Variant::Type::DateTime:
            // A format given by the caller replaces the date look.
            if (formato.numFormat.isEmpty())
              wb.writeDate(linha, int(i), f.AsDateTime());
            else
              wb.writeNumber(linha, int(i), f.AsDateTime().dayNumber(), formato);
            break;
          default:
            wb.writeString(linha, int(i), f.AsString(), formato);
        }
      }
      ++feitas;
      if (progresso) progresso(feitas, total, guias.last());
    }
    if (opcoes.totalizarCampos) {
      ++linha;
      for (size_t i = 0; i < colunas.size(); ++i)
        if (colunas[i].totaliza)
          wb.writeNumber(linha, int(i), colunas[i].soma.toDouble() + colunas[i].somaFloat,
                         formatoDe(linha, i, nullptr));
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
