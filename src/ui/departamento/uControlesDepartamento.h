// The employer's department controls: which positions a department may
// hold, how many persons a department (and a position in it) may hold, the
// highest salary of a position in a department; each check answers a set
// of results that putResultadosTratados turns into errors or warnings as the
// employer's settings say.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::departamento {

enum TResultadoControle {
  rdErro,
  rdDepartamentoNaoInformado,
  rdCargoNaoInformado,
  rdLimiteVagasExcedido,
  rdNumeroMaximoDeVagasAtingido,
  rdLimiteSalarioExcedido,
  rdCargoNaoAutorizado,
  rdDepartamentoNaoEncontrado,
  rdEventoNaoAutorizado,
  rdEventoLimiteExcedido,
  rdNumeroMaximoDeVagasCargoDep,
};

// A set of results, member n being bit 2^n; checks combine by union.
class TResultadoControleDepartamento {
 public:
  TResultadoControleDepartamento() = default;
  TResultadoControleDepartamento(std::initializer_list<TResultadoControle> membros) {
    for (TResultadoControle m : membros) incluir(m);
  }
  void incluir(TResultadoControle m) { bits_ |= uint16_t(1u << m); }
  void excluir(TResultadoControle m) { bits_ &= uint16_t(~(1u << m)); }
  bool contem(TResultadoControle m) const { return bits_ & (1u << m); }
  bool vazio() const { return bits_ == 0; }
  uint16_t bits() const { return bits_; }
  TResultadoControleDepartamento operator+(TResultadoControleDepartamento o) const {
    TResultadoControleDepartamento r;
    r.bits_ = bits_ | o.bits_;
    return r;
  }
  bool operator==(const TResultadoControleDepartamento&) const = default;

 private:
  uint16_t bits_ = 0;
};

// One calculated earnings event of a position in a department.
struct TEventoCargoDepartamento {
  int idGrupoPagamento = 0;
  QString codDepartamento, nomeDepartamento, codCargo, nomeCargo, codEvento, nomeEvento;
  rtl::Currency valorEvento, valorLimite;
};
// Keyed "department;position;group;event" (per payment group) or
// "department;position;event" (per pair).
using TListaEventosCargoDepartamento = std::map<QString, TEventoCargoDepartamento>;

class TControlesDepartamento {
 public:
  TControlesDepartamento();  // reads the settings on the context's connection

  void refresh();
  void setDepartamento(const QString& codDepartamento, const QString& nomeDepartamento = {});
  void setCargo(const QString& codCargo, const QString& nomeCargo = {});
  void setIdGrupoPagamento(int id);
  void setIdCompetencia(int id);
  void setIdProcesso(int id) { fIdProcesso = id; }
  void setCargoDepartamentoGPPessoa(int idPessoa);
  QString getNomeCargo();
  QString getNomeDepartamento();
  const QString& codDepartamento() const { return fCodDepartamento; }
  const QString& codCargo() const { return fCodCargo; }
  int idGrupoPagamento() const { return fIdGrupoPagamento; }
  TResultadoControleDepartamento retorno() const { return fRetorno; }

  bool controlaCargoDepartamento();
  bool controlaLotacaoCargo();
  bool controlaSalarioMaximo();

  TResultadoControleDepartamento validarCargoDepartamento();
  // The salary becomes the limit when above it.
  TResultadoControleDepartamento validarSalarioCargoDepartamento(rtl::Currency& salario);
  // tipoAlteracao "I": an admission (the person is not counted yet).
  TResultadoControleDepartamento validarVagasDepartamento(const QString& tipoAlteracao,
                                                          const QString& p_TipoPessoa, int& qtdVagas,
                                                          int& qtdOcupado);
  TResultadoControleDepartamento validarLotacaoCargoDepartamento(const QString& tipoAlteracao, int& qtdVagas,
                                                                 int& qtdOcupado);

  QString getResultadoTratado(TResultadoControle resultado);
  // One entry per member; entries the findings record carry a
  // std::shared_ptr<core::TItem> (code, text). Without an event pass -1 for
  // both values.
  void putResultadosTratados(rtl::TStringList& erros, rtl::TStringList& advertencias,
                             TResultadoControleDepartamento resultControle, rtl::Currency salario,
                             int qtdVagas, int qtdOcupado, const QString& codEvento = {},
                             rtl::Currency valorEvento = rtl::Currency(-1),
                             rtl::Currency valorEventoLimite = rtl::Currency(-1));

  // Payroll events of the pair (only earnings events are controlled).
  TResultadoControleDepartamento validarEventoAutorizado(const QString& codEvento);
  // The value becomes the limit when above it; the limit is the configured
  // maximum, or with ignorarValorAutorizado false the greater of it and a
  // value granted for the competence.
  TResultadoControleDepartamento validarValorEventoAutorizado(const QString& codEvento, rtl::Currency& valor,
                                                              bool ignorarValorAutorizado);
  TResultadoControleDepartamento validarEvento(const QString& codEvento, rtl::Currency& valor);
  // The calculated earnings of the current payroll competence: true when
  // some are not allowed or above their limit.
  bool validarCalculado(rtl::TStringList& criticas, rtl::TStringList& advertencias, bool salvarCriticas);
  void validarEventosAutorizados(TListaEventosCargoDepartamento& lista, rtl::TStringList* criticas,
                                 rtl::TStringList* avisos, bool salvarCritica);
  void salvarEventosExcedidos(const TListaEventosCargoDepartamento& lista);
  void addEventoNaoAutorizado(const TEventoCargoDepartamento& evento);

  // Findings of a calculation, in fp_calculado_criticas or in the caller's
  // data set over it; without a process and without a data set nothing is
  // recorded.
  void setQueryCriticas(db::DataSet* query) { fQrCriticas = query; }
  void addCritica(const QString& tipo, const QString& descCritica, const QString& codCritica, int idPessoa);
  void salvarCriticasCalculo(const rtl::TStringList& criticas, const rtl::TStringList& advertencias,
                             int idProcesso, int idPessoa, db::DataSet* qrCriticas = nullptr);
  void validarVagasCargosExcedidos(rtl::TStringList& criticas, bool salvarCriticas,
                                   db::DataSet* qrCriticas = nullptr);

  // For the payroll-event checks: the current pair, after a successful pair
  // check.
  struct TParCargoDepartamento {
    int id = 0;
    QString codDepartamento, codCargo;
    bool controlarEventos = false;
    std::optional<rtl::Currency> salarioMaximo, valorStep;
    std::optional<int> numVagas;
  };
  const TParCargoDepartamento* parAtual() const { return fPar; }
  bool validarInformacaoCargoDepartamento(TResultadoControleDepartamento& resultado);
  // The name of an earnings event; empty for any other code.
  QString nomeEventoVantagem(const QString& codEvento) const;
  bool flagParametro(const char* nome) const;

 private:
  bool existeDepartamento(const QString& cod) const;
  bool existeCargo(const QString& cod) const;
  QString textoCargo();
  QString textoDepartamento();

  QString fCodDepartamento, fNomeDepartamento, fCodCargo, fNomeCargo;
  int fIdGrupoPagamento = 0, fIdCompetencia = 0, fIdProcesso = 0;
  TResultadoControleDepartamento fRetorno;
  std::map<QString, QString> fConfiguracoes, fParametros, fEventosVantagens;
  std::vector<TParCargoDepartamento> fPares;
  const TParCargoDepartamento* fPar = nullptr;
  db::DataSet* fQrCriticas = nullptr;  // the caller's
};

void putListaEventosCalculados(TListaEventosCargoDepartamento& listaCargoDepto,
                               TListaEventosCargoDepartamento& listaGrupoPagamento, int idCompetencia);
// Keeps in `lista` only the events above their limit; with both lists, adds
// their messages.
void validarValorEventos(TListaEventosCargoDepartamento& lista, int idCompetencia,
                         bool ignorarValorAutorizado, rtl::TStringList* criticas, rtl::TStringList* avisos);

}  // namespace kelpo::ui::departamento
