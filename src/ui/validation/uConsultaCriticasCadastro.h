// The register validators run over whole registers at once (persons,
// positions, functions, timetables, employers, departments, payroll events,
// establishments) under the eSocial rules; every message lands in an
// in-memory result table per register, sorted for the printed report. It
// reads what is stored and changes nothing.
#pragma once

#include "ui/validation/uCriticasConstantes.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace kelpo::db {
class DataSet;
class Field;
class MemDataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::ui {

class TCriticasGeral;

enum TOrdemEmissao { oeCodigo, oeNome, oeDepartamento };

struct TOpcoesConsulta {
  std::set<TOrdemEmissao> OrdemEmissao;
  bool ColaboradorIndividual = false;
  int IdPessoa = 0;
  // The selected person types, one letter each; empty selects every type.
  QString TipoPessoa;
  // An empty final code selects exactly the initial one; an empty initial
  // code selects every one.
  QString HierarquiaInicial, HierarquiaFinal;
  QString DepartamentoInicial, DepartamentoFinal;
  // Leading characters of a department code that name a department; 0 the
  // whole code.
  int QuebraDepartamento = 0;
  bool Erros = true, Criticas = true, Advertencias = true;
  bool ValidarColaboradores = false, ValidarCargos = false, ValidarFuncoes = false,
       ValidarHorariosTrabalho = false, ValidarHierarquias = false, ValidarDepartamentos = false,
       ValidarEventos = false, ValidarEstabelecimentos = false;
  bool IncluirInativos = false;
};

// The timetable validator belongs to the time-keeping area, which installs
// this hook at start-up; with none, timetables validate nothing.
struct TFabricaCriticasHorarioTrabalho {
  std::function<std::unique_ptr<TCriticasGeral>(const QString& rotina, db::DataSet* dataset)> criar;
};

// What the run reports while it goes: the heading (one per register), the
// sub-heading (the row), and the two bars.
struct TProgressoConsulta {
  std::function<void(const QString&)> cabecalho;
  std::function<void(const QString&)> subCabecalho;
  std::function<void(int posicao, int maximo)> total;
  std::function<void(int posicao, int maximo)> parcial;
};

class TConsultaCriticasCadastro {
 public:
  explicit TConsultaCriticasCadastro(const TOpcoesConsulta& recOpcoes);
  ~TConsultaCriticasCadastro();
  TConsultaCriticasCadastro(const TConsultaCriticasCadastro&) = delete;
  TConsultaCriticasCadastro& operator=(const TConsultaCriticasCadastro&) = delete;

  // The run, reporting through the thread's interaction.
  void Processar();
  void Processar(const TProgressoConsulta& progresso);
  bool HasOcorrencias() const;
  // "master", "colaboradores", "cargos", "funcoes", "horarios", "hierarquias",
  // "departamentos", "eventos", "estabelecimentos"; null for another name.
  db::MemDataSet* GetDataSet(const QString& tabela) const;
  // How many validators the run built.
  int validadoresCriados() const { return fValidadoresCriados; }

 private:
  struct TRegistro;
  void processarRegistro(const TRegistro& registro, const TProgressoConsulta& progresso);
  std::unique_ptr<TCriticasGeral> criarValidador(const TRegistro& registro);
  std::unique_ptr<TCriticasGeral> criarValidadorPessoa(const QString& tipoPessoa);
  void carregarSubCadastros(const QString& filtro);
  void adicionarOcorrencias(const TRegistro& registro);

  std::map<QString, std::unique_ptr<db::MemDataSet>> fListaConsulta;
  TOpcoesConsulta fOpcoesConsulta;
  std::unique_ptr<db::Query> fConsulta;
  std::unique_ptr<db::Query> fDependentes;
  std::unique_ptr<db::Query> fContratos;
  std::unique_ptr<TCriticasGeral> fObjCriticas;
  struct TSubCadastros;
  std::unique_ptr<TSubCadastros> fSubCadastros;
  int fValidadoresCriados = 0;
  struct TColunasResultado {
    const db::MemDataSet* tabela = nullptr;  // set on the register's first message
    std::vector<std::pair<db::Field*, db::Field*>> identificacao;  // row's field, result's field
  } fColunasResultado;
};

}  // namespace kelpo::ui
