// Writes one file through an export layout: each record in order takes its
// rows (a data set the caller binds, or a query over its table with the
// lookup, parent and filter joins), keeps those its condition accepts, and
// writes their lines; parents and children interleave by their break keys.
#pragma once

#include "core/base/Ocorrencias.h"
#include "formula/language/LayoutEvaluate.h"
#include "formula/layouts/DefinicaoLayout.h"
#include "formula/layouts/FormatacaoRemessa.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kelpo::db {
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::ui {
class TExportToExcel;
}

class QSaveFile;

namespace kelpo::formula {

using TArrayOfArrayVariant = std::vector<std::vector<rtl::Variant>>;

enum TTipoAlimentaArray { taaIgnorados, taaIgnoradosFormula, taaAceitoFormula };

// The text a user types for a "P" field (and for a filter condition asked
// at run time). Without it installed the answer is empty.
struct TPerguntaLayout {
  std::function<QString(const QString& titulo, const QString& texto)> perguntar;
};

class TRemessaLayout {
 public:
  TRemessaLayout(const TLayout& layout, const QString& nomeArquivoTxt);
  ~TRemessaLayout();
  TRemessaLayout(const TRemessaLayout&) = delete;
  TRemessaLayout& operator=(const TRemessaLayout&) = delete;

  bool mostrarCriticas = false;
  bool checarCriticas = true;
  bool exibeProgress = true;
  bool formatoExcel = false;

  void SetArrayDataSet(const std::vector<db::DataSet*>& dataSets) { ArrayDataSets = dataSets; }
  void SetArrayTabelas(const QStringList& tabelas) { ArrayTabelas = tabelas; }
  void putCamposChaves(const QStringList& campos) { camposChaves = campos; }
  void setCompetencia(int mes, int ano) {
    fMes = mes;
    fAno = ano;
  }

  // True when the file was written. A failure leaves an existing file as it
  // was, answers false and keeps the error among the occurrences.
  bool Execute();
  const core::TOcorrencias& getOcorrencias() const { return fOcorrencias; }

  TArrayOfArrayVariant fValorCamposIgnorados;
  TArrayOfArrayVariant fIgnoradosFormula;
  TArrayOfArrayVariant fAceitoFormula;

 private:
  struct TCampoJunta {
    QString campoReferenciado, tabelaReferenciada, campoLayout, alias, campoChave;
  };
  struct TFonte {
    db::DataSet* dataSet = nullptr;
    std::vector<TCampoJunta> camposFields;
    bool preparada = false;
    bool ignorada = false;
  };
  struct TTipoSequencial {
    QString tipo;
    int registro = 0;
    bool incrementar = true;
    int sequencial = 0;
  };
  struct TSequencialManual {
    QString nome;
    int sequencial = 0;
  };
  struct TTipoTotalizador {
    int idRegistro = 0;
    QString tp_totalizacao, tabela, campo, nome;
    int idRegTotalizar = 0;
    rtl::Currency totalizador;
  };
  struct TSomaPendente {
    QString tabela, campo, texto;
  };

  void abrirSaida(const QString& temporario);
  void escreverLinha();
  void processaRegistro(const TLayoutRegistro& registro);
  TFonte& prepararFonte(const TLayoutRegistro& registro);
  std::unique_ptr<db::Query> montarConsulta(const TLayoutRegistro& registro, TFonte& fonte);
  QString ordemRegistro(const TLayoutRegistro& registro, bool comPrefixo) const;
  QStringList cadeiaPais(const TLayoutRegistro& registro) const;
  bool condicao(const TLayoutRegistro& registro, TLayoutEvaluate* formula);
  std::unique_ptr<TLayoutEvaluate> compilarCondicao(const TLayoutRegistro& registro, db::DataSet* dataSet);
  void escreverFilhosPorPai(const TLayoutRegistro& pai, db::DataSet& linhaPai);
  bool localizarPai(const TLayoutRegistro& registro, db::DataSet& linha);
  void escreverPais(const TLayoutRegistro& registro);
  // The key of the parent row a record's line belongs to (its values and position).
  QString chavePai(const TLayoutRegistro& registro) const;
  // Child-driven output: the records among the parent's children (all but
  // `exceto`, or only `somente`) close the parent's current row, one line
  // each, from their first row that belongs to it.
  void escreverFechamento(const TLayoutRegistro& registroPai, const TLayoutRegistro* exceto,
                          const TLayoutRegistro* somente);
  QString chave(const QStringList& campos, const db::DataSet& dataSet) const;
  void putChavesIgnoradas(TTipoAlimentaArray lista, const TLayoutRegistro& registro, db::DataSet& dataSet);
  void processaRegistrosCampos(const TLayoutRegistro& registro, db::DataSet& dataSet);
  rtl::Variant valorCampo(const TLayoutCampo& campo, const TLayoutRegistro& registro, db::DataSet& dataSet,
                          bool& textoFormatadoSoma, QString& textoSoma);
  int sequencial(const TLayoutCampo& campo);
  void checkRegistrosTotalizadores();
  void incTotalizadorArquivo(int idRegistro, bool somar);
  void incTotalizador(const QString& tabela, const QString& campo, const QString& texto);
  QString getValorCampoTotalizado(const TLayoutCampo& campo, int idRegistro);
  const TLayoutRegistro* pai(const TLayoutRegistro& registro) const;
  std::vector<const TLayoutRegistro*> filhos(const TLayoutRegistro& registro) const;
  db::DataSet* dataSetDoChamador(const QString& tabela) const;

  const TLayout& layout_;
  QString nomeArquivoTxt;
  TOpcoesFormatacao opcoes_;
  std::vector<db::DataSet*> ArrayDataSets;
  QStringList ArrayTabelas;
  QStringList camposChaves;
  int fMes = 0;
  int fAno = 0;
  core::TOcorrencias fOcorrencias;

  std::map<int, const TLayoutRegistro*> paiValido_;  // records whose parent chain is sound
  std::map<int, TFonte> fontes_;
  std::map<int, QString> chaveQuebra_;
  std::map<int, int> escritas_;      // lines written per record
  std::map<int, int> linhaEscrita_;  // the row a parent record last wrote its line from
  std::vector<std::unique_ptr<db::Query>> dataSetsAtuais;
  QStringList aliasAsFile;
  TContextosLayout formulasRegistro;
  std::vector<TTipoSequencial> arrayTipoSequencial;
  std::vector<TSequencialManual> fSequenciaisManuais;
  std::vector<TTipoTotalizador> arrayTotalizador;
  std::vector<TSomaPendente> somasLinha_;
  QString linha_;
  bool ErroNaGeracao = false;
  int cellExcell = -1;
  std::unique_ptr<QSaveFile> arquivo_;
  std::unique_ptr<ui::TExportToExcel> ExcelFormat;
  int linhasEscritas_ = 0;
};

}  // namespace kelpo::formula
