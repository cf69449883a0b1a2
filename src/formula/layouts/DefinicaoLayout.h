// A user-defined file layout as the engines read it: the layout row, its
// records in order with their fields, sort columns and break columns, with
// blank and null columns already given the readings the engines use.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::formula {

struct TLayoutCampo {
  int id = 0;
  int idRegistro = 0;
  int ordem = 0;
  QString tabela, campo, descricao;
  int tamanho = 0;
  int inicio = 0;
  bool obrigatorio = false;
  QString tipo, formato;
  QString alinhamento = QStringLiteral("E");  // blank reads "E"
  QChar preenchimento = u' ';                 // blank reads a space
  int digitoInteiro = 0;
  int digitoDecimal = 0;  // blank: 0 in an export, 2 in an import
  bool zerarSequencialManual = false;
  QString nomeSequencialManual, nomeTotalizador;
  QString separadorMilhar, separadorFracao, mascara;
  QString formula, valorFixo, parametro;
  QString tipoSequencial, tipoTotalizador;
  int idRegistroTotalizar = 0;
  bool naoIncSeqReg = false;
};

struct TLayoutOrdem {
  QString campo;
  bool descendente = false;
};

struct TLayoutQuebra {
  QString campo;     // column of the child record's table
  QString campoPai;  // matching column of the parent record's table
};

struct TLayoutRegistro {
  int id = 0;
  QString codigo;
  int ordem = 0;
  QString nome;
  QString tipoGeracao;
  QString tabela;
  QString formula;  // trimmed; blank: always
  int idFiltro = 0;
  int idPai = 0;  // quebra_idRegistro; 0: none
  bool localizarRegistro = false;
  std::vector<TLayoutCampo> campos;
  std::vector<TLayoutOrdem> ordens;
  std::vector<TLayoutQuebra> quebras;
};

struct TLayout {
  QString codigo, nome, tipo, tipoCampo;
  QString separador;
  QString formula;  // trimmed
  QString tabela;
  int idFiltro = 0;
  bool processarHeaderSemDetalhe = false;
  std::vector<TLayoutRegistro> registros;

  bool exportacao() const { return tipo == u"E"; }
  // The export writes only "D" delimited; the import reads all but "F" delimited.
  bool delimitadoNaExportacao() const { return tipoCampo == u"D"; }
  bool delimitadoNaImportacao() const { return tipoCampo != u"F"; }
  const TLayoutRegistro* registro(int id) const;
};

enum class TUsoLayout { Exportacao, Importacao };

// The layout of `codigo` (bound), or nothing when no such layout exists.
std::optional<TLayout> lerLayout(db::Connection& conexao, const QString& codigo, TUsoLayout uso);

}  // namespace kelpo::formula
